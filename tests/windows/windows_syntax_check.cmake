# Compiles one source file with a Windows cross compiler, syntax only, and
# checks that its Windows branch was the one compiled: the preprocessed text
# must call the named Win32 function.
#   cmake -DCOMPILER=... -DSOURCE=... -DSTUB_DIR=... -DSOURCE_ROOT=... -DWIN32_CALL=name
#         -P windows_syntax_check.cmake
# STUB_DIR holds the stand-in Qt headers; SOURCE_ROOT is the top of the tree,
# against which the program's own includes resolve.
foreach(variable COMPILER SOURCE STUB_DIR SOURCE_ROOT WIN32_CALL)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

set(flags -std=c++20 -Wall -Wextra -Wpedantic -Werror -I${STUB_DIR} -I${SOURCE_ROOT})

execute_process(COMMAND ${COMPILER} -fsyntax-only ${flags} ${SOURCE}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} does not compile for Windows:\n${errors}")
endif()

execute_process(COMMAND ${COMPILER} -E -P ${flags} ${SOURCE}
                RESULT_VARIABLE status OUTPUT_VARIABLE preprocessed ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "preprocessing ${SOURCE} failed:\n${errors}")
endif()
# The call as the source writes it, global scope and an argument list.
if(NOT preprocessed MATCHES "::${WIN32_CALL}[ \t\r\n]*\\(")
  message(FATAL_ERROR "${SOURCE} compiled for Windows calls no ::${WIN32_CALL}: its Windows branch was not taken")
endif()
message(STATUS "${SOURCE}: the Windows branch compiles and calls ${WIN32_CALL}")
