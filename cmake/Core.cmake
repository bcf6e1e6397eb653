# vtrn_core: every subsystem's code that is not a window.
# vtrn_ui: the windows, dialogs and forms (each folder's ui/ sub-folder, and app/).
set(VTRN_FOLDERS core text model design print printers data wizard)
set(VTRN_CORE_SOURCES "")
set(VTRN_UI_SOURCES "")
foreach(folder IN LISTS VTRN_FOLDERS)
  veltrane_collect(${folder} c u)
  list(APPEND VTRN_CORE_SOURCES ${c})
  list(APPEND VTRN_UI_SOURCES ${u})
endforeach()
veltrane_collect(app app_core app_ui)
list(FILTER app_core EXCLUDE REGEX "/app/main\\.cpp$")
list(APPEND VTRN_UI_SOURCES ${app_core} ${app_ui})

# The text catalogue's identifiers and accessors are generated from its data file.
include(${CMAKE_SOURCE_DIR}/cmake/PtResourceGen.cmake)
veltrane_generate_ptresource(${CMAKE_SOURCE_DIR}/text/resources/PtResource.txt ${CMAKE_BINARY_DIR}/generated/text
                             ptresource_sources)
list(APPEND VTRN_CORE_SOURCES ${ptresource_sources})

# Embedded data files (text catalogue, tables) live in resources/ beside their folder.
file(GLOB_RECURSE VTRN_CORE_QRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/core/*.qrc ${CMAKE_SOURCE_DIR}/text/*.qrc
     ${CMAKE_SOURCE_DIR}/model/*.qrc ${CMAKE_SOURCE_DIR}/print/*.qrc ${CMAKE_SOURCE_DIR}/printers/*.qrc
     ${CMAKE_SOURCE_DIR}/data/*.qrc ${CMAKE_SOURCE_DIR}/design/*.qrc ${CMAKE_SOURCE_DIR}/wizard/*.qrc)

add_library(vtrn_core STATIC ${VTRN_CORE_SOURCES} ${VTRN_CORE_QRC})
set_target_properties(vtrn_core PROPERTIES AUTORCC ON)
veltrane_target_settings(vtrn_core)
target_include_directories(vtrn_core PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(vtrn_core PUBLIC platform barform32 barpaint32 Qt6::Core Qt6::Gui Qt6::Xml Qt6::Network Qt6::SerialPort
                      SQLite::SQLite3 Cups::Cups)
target_precompile_headers(vtrn_core PRIVATE <QString> <QVariant> <QList> <QHash> <QDateTime>)

veltrane_library(vtrn_ui SOURCES ${VTRN_UI_SOURCES})
if(vtrn_ui_KIND STREQUAL "STATIC")
  target_include_directories(vtrn_ui PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(vtrn_ui PUBLIC vtrn_core platform_ui Qt6::Widgets Qt6::PrintSupport)
  target_precompile_headers(vtrn_ui PRIVATE <QString> <QWidget> <QDialog>)
else()
  target_link_libraries(vtrn_ui INTERFACE vtrn_core platform_ui Qt6::Widgets Qt6::PrintSupport)
endif()
target_compile_definitions(vtrn_core PRIVATE VELTRANE_VERSION="${PROJECT_VERSION}"
  VELTRANE_VERSION_MAJOR=${PROJECT_VERSION_MAJOR} VELTRANE_VERSION_MINOR=${PROJECT_VERSION_MINOR}
  VELTRANE_VERSION_REVISION=${PROJECT_VERSION_PATCH})
