# Configures and builds tests/layers/fixture_link in a fresh folder and checks how far it gets.
#   cmake -DFIXTURE=<dir> -DWORK=<build dir> -DGENERATOR=<g> -DCXX=<compiler> "-DOPTIONS=-DA=ON;..."
#         -DEXPECT=builds|build_fails|configure_fails -DEXPECT_TEXT=<regex in the failing output> -P link_fixture.cmake
file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S "${FIXTURE}" -B "${WORK}" -G "${GENERATOR}" -DCMAKE_CXX_COMPILER=${CXX}
          -DPET_LINK_CHECK=ON ${OPTIONS}
  RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(stage configure)
if(configured EQUAL 0)
  set(stage build)
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${WORK}" RESULT_VARIABLE built OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(built EQUAL 0)
    set(stage done)
  endif()
endif()
set(expected_stage done)
if(EXPECT STREQUAL "build_fails")
  set(expected_stage build)
elseif(EXPECT STREQUAL "configure_fails")
  set(expected_stage configure)
endif()
if(NOT stage STREQUAL expected_stage)
  message(FATAL_ERROR "Expected '${EXPECT}', but the fixture stopped at: ${stage}\n${out}\n${err}")
endif()
if(EXPECT_TEXT AND NOT "${out}${err}" MATCHES "${EXPECT_TEXT}")
  message(FATAL_ERROR "The ${stage} step did not say '${EXPECT_TEXT}':\n${out}\n${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
