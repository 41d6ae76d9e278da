# cmake -DSQLITE3=<shell> -DSQL=<file.sql> -DOUTPUT_DIR=<dir> -DNAME=<file.db> -P BuildDatabase.cmake
# Runs the SQL into a fresh file, then places it as <NAME> and <NAME>.benchmark, owner-only.
set(building "${OUTPUT_DIR}/${NAME}.building")
file(REMOVE "${building}" "${building}-journal")
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
execute_process(
  COMMAND "${SQLITE3}" -batch -bail -init /dev/null "${building}" ".read '${SQL}'"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  file(REMOVE "${building}")
  message(FATAL_ERROR "${SQL} failed: ${output}")
endif()
foreach(target "${OUTPUT_DIR}/${NAME}.benchmark" "${OUTPUT_DIR}/${NAME}")
  file(REMOVE "${target}" "${target}-journal")
  file(COPY_FILE "${building}" "${target}")
  file(CHMOD "${target}" PERMISSIONS OWNER_READ OWNER_WRITE)
endforeach()
file(REMOVE "${building}")
