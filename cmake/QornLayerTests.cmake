# The layers' walls, tested: each layer's staged include folder finds the headers it may use
# and none of a higher layer's (see qorn_layer in the top CMakeLists.txt).
#   LAYER|HEADER|found  or  LAYER|HEADER|hidden
set(QORN_LAYER_CASES
    "pc_base|pc/base/cp437.h|found"
    "pc_base|pc/backend/backend.h|hidden"
    "pc_backend|pc/backend/backend.h|found"
    "pc_backend|pc/machine/machine.h|hidden"
    "pc_backend|qorn/pc/bios.h|hidden"
    "pc|pc/machine/machine.h|found"
    "pc|qorn/pc/bios.h|found"
    "pc|qorn/date.h|hidden"
    "pc|calendar/narrow16.h|hidden"
    "calendar|calendar/month_words.h|found"
    "calendar|qorn/date.h|hidden"
    "families|calendar/month_words.h|found"
    "families|pc/machine/machine.h|hidden")
foreach(layer_case IN LISTS QORN_LAYER_CASES)
  string(REPLACE "|" ";" parts "${layer_case}")
  list(GET parts 0 layer)
  list(GET parts 1 header)
  list(GET parts 2 expect)
  string(MAKE_C_IDENTIFIER "${header}" header_name)
  set(test_name layers.${layer}_${expect}_${header_name})
  set(include_flags -I${QORN_LAYER_STAGE}/${layer})
  if(layer STREQUAL "families")
    list(APPEND include_flags -I${PROJECT_SOURCE_DIR}/include)
  endif()
  add_test(NAME ${test_name}
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only ${include_flags} -x c++
                   -include ${header} /dev/null)
  set_tests_properties(${test_name} PROPERTIES LABELS unit)
  if(expect STREQUAL "hidden")
    # Hidden means not found, not merely failing to compile.
    set_tests_properties(
      ${test_name} PROPERTIES
      PASS_REGULAR_EXPRESSION "${header}: No such file|'${header}' file not found")
  endif()
endforeach()
