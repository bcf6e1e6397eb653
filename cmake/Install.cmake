# cmake --install: the program in bin, the encoder and drawing libraries in lib, and the program
# folder in share/veltrane with the files the build writes into it (examples, the stock library
# seed, the splash picture, the wizards' pictures, the QuickBooks caches) and the help pages.
# The program finds its folder as ../share/veltrane beside its executable, as in the build tree.
include(GNUInstallDirs)

set(VELTRANE_INSTALL_SHARE ${CMAKE_INSTALL_DATADIR}/veltrane)
file(RELATIVE_PATH bin_to_share /${CMAKE_INSTALL_BINDIR} /${VELTRANE_INSTALL_SHARE})
if(IS_ABSOLUTE ${CMAKE_INSTALL_BINDIR} OR IS_ABSOLUTE ${CMAKE_INSTALL_DATADIR}
   OR NOT bin_to_share STREQUAL "../share/veltrane")
  message(FATAL_ERROR "The program looks for its files in ../share/veltrane beside its executable: "
                      "CMAKE_INSTALL_BINDIR (${CMAKE_INSTALL_BINDIR}) and CMAKE_INSTALL_DATADIR "
                      "(${CMAKE_INSTALL_DATADIR}) must be relative and keep that layout.")
endif()

# The libraries are found from the installed program wherever the prefix is; barpaint32 finds
# barform32 beside itself (a run path serves only the needs of its own file).
file(RELATIVE_PATH bin_to_lib /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
set_target_properties(vtrn32 PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")
set_target_properties(barpaint32 PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS vtrn32 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS barform32 barpaint32 LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/veltrane/ DESTINATION ${VELTRANE_INSTALL_SHARE})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/core/resources/help/ DESTINATION ${VELTRANE_INSTALL_SHARE}/help
        FILES_MATCHING PATTERN "*.html")
