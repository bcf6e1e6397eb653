# Fails on a ServiceHook outside the service files. What a lower layer reaches of a higher one (a
# window, a dialog, a source of values) goes in its subsystem's service interface
# (printers/ThermalWindowService.h, core/WindowServices.h, platform/DialogService.h): a file named
# *Service.h / *Services.h and its .cpp.
cmake_minimum_required(VERSION 3.16)
set(bad "")
foreach(folder platform core text model design print printers data wizard app barpaint barform)
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel ${ROOT} ${f})
    if(rel MATCHES "^platform/ServiceHook\\.(h|cpp)$" OR rel MATCHES "Services?\\.(h|cpp)$")
      continue()
    endif()
    file(STRINGS ${f} lines REGEX "ServiceHook[ \t]*<")
    if(NOT lines)
      continue()
    endif()
    list(APPEND bad "${rel}: a hook outside the service files (put it in its subsystem's service interface)")
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" text)
  message(FATAL_ERROR "Service hooks:\n${text}")
endif()
