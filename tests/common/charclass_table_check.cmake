# Fails when the character tables in TABLE (src/common/charclass.cpp: the
# classes and the compatibility forms) are not what the tool TOOL
# (charclass_table) writes with this build's Qt: runs the tool on the copy
# COPY and compares.
if(NOT EXISTS "${TOOL}")
  message(FATAL_ERROR "${TOOL} is not built: build the target charclass_table")
endif()
get_filename_component(copy_dir "${COPY}" DIRECTORY)
file(MAKE_DIRECTORY "${copy_dir}")
file(COPY_FILE "${TABLE}" "${COPY}")
execute_process(COMMAND "${TOOL}" "${COPY}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed on a copy of ${TABLE}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${TABLE}" "${COPY}" RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${TABLE} does not hold the tables that charclass_table writes (compare ${COPY}). "
    "Write it anew:\n    ${TOOL} ${TABLE}")
endif()
