# Copies share/veltrane of the source tree to share/veltrane of the build tree (the program
# folder of a program run from the build tree, ../share/veltrane beside app/vtrn32).
file(GLOB_RECURSE VELTRANE_SHARE_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/share/veltrane
     ${CMAKE_SOURCE_DIR}/share/veltrane/*)
set(VELTRANE_STAGED "")
foreach(f IN LISTS VELTRANE_SHARE_FILES)
  set(out ${CMAKE_BINARY_DIR}/share/veltrane/${f})
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/share/veltrane/${f} ${out}
                     DEPENDS ${CMAKE_SOURCE_DIR}/share/veltrane/${f})
  list(APPEND VELTRANE_STAGED ${out})
endforeach()
# The barcode caption font the program registers for its run (classFont): Debian's OCR-B
# (fonts-ocr-b, public domain), shipped in the program folder's fonts folder.
find_file(VELTRANE_OCRB_FONT OCRB.otf PATHS /usr/share/fonts/opentype/ocr-b NO_DEFAULT_PATH REQUIRED)
set(out ${CMAKE_BINARY_DIR}/share/veltrane/fonts/OCRB.otf)
add_custom_command(OUTPUT ${out}
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELTRANE_OCRB_FONT} ${out}
                   DEPENDS ${VELTRANE_OCRB_FONT})
list(APPEND VELTRANE_STAGED ${out})
add_custom_target(program_folder ALL DEPENDS ${VELTRANE_STAGED})
add_dependencies(vtrn32 program_folder)
