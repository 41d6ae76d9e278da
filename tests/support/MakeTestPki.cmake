# Makes the test certificates: two CAs, each with a server certificate for localhost and 127.0.0.1.
# Run at configure time into the build tree; no key is kept in the sources.
# -DOPENSSL=<program> -DDIR=<folder>
file(MAKE_DIRECTORY ${DIR})
file(WRITE ${DIR}/server.ext
  "basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature,keyEncipherment\n"
  "extendedKeyUsage=serverAuth\nsubjectAltName=DNS:localhost,IP:127.0.0.1\n")
function(run)
  execute_process(COMMAND ${OPENSSL} ${ARGN} WORKING_DIRECTORY ${DIR} RESULT_VARIABLE result
                  OUTPUT_QUIET ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "openssl ${ARGN}: ${error}")
  endif()
endfunction()
foreach(name ca other-ca)
  run(req -x509 -newkey rsa:2048 -nodes -keyout ${name}.key -out ${name}.pem -days 3650
      -subj "/CN=Test ${name}" -addext "basicConstraints=critical,CA:TRUE"
      -addext "keyUsage=critical,keyCertSign,cRLSign")
  run(req -newkey rsa:2048 -nodes -keyout ${name}-server.key -out ${name}-server.csr -subj "/CN=localhost")
  run(x509 -req -in ${name}-server.csr -CA ${name}.pem -CAkey ${name}.key -CAcreateserial
      -out ${name}-server.pem -days 3650 -extfile server.ext)
endforeach()
