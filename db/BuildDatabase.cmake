# cmake -DSQLITE3=<shell> -DSQL=<file.sql> -DOUTPUT_DIR=<dir> -DBENCHMARK_DIR=<dir> -DNAME=<file.db>
#       -P BuildDatabase.cmake
# Runs the SQL into a fresh file, then places it as <NAME> and, in the benchmark folder (owner-only),
# as <NAME>.benchmark; both files owner-only.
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
file(MAKE_DIRECTORY "${BENCHMARK_DIR}")
file(CHMOD "${BENCHMARK_DIR}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
foreach(target "${BENCHMARK_DIR}/${NAME}.benchmark" "${OUTPUT_DIR}/${NAME}")
  file(REMOVE "${target}" "${target}-journal")
  file(COPY_FILE "${building}" "${target}")
  file(CHMOD "${target}" PERMISSIONS OWNER_READ OWNER_WRITE)
endforeach()
file(REMOVE "${building}")
