# plain_build_only(target ...): programs that only the plain suite's desktop walks, network cases or
# benches run. The sanitized build, whose suite leaves those out, does not build them.
function(plain_build_only)
  if(SANITIZE)
    set_target_properties(${ARGN} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()

# add_unit_test(NAME name SOURCES ... LIBS ...)
# One executable per module; GoogleTest with a Qt application object (offscreen) in main.
function(add_unit_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE test_support ${T_LIBS})
  # Under the sanitizers the tests' own code compiles unoptimised, in less than half the time; the
  # code under test keeps the sanitized build's -O1.
  if(SANITIZE)
    target_compile_options(${T_NAME} PRIVATE -O0)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
