# Copies data/ beside the executables at build time and installs it with them.
file(GLOB_RECURSE KOLVAR_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set(KOLVAR_STAGED_DATA)
foreach(source IN LISTS KOLVAR_DATA_FILES)
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/data ${source})
  set(target_file ${KOLVAR_BIN_DIR}/${relative})
  add_custom_command(OUTPUT ${target_file}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${target_file}
    DEPENDS ${source} VERBATIM)
  list(APPEND KOLVAR_STAGED_DATA ${target_file})
endforeach()
add_custom_target(stage_data ALL DEPENDS ${KOLVAR_STAGED_DATA})
