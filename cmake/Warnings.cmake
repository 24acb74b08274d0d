# Our own targets build with every common warning. They are errors only where
# QUORVEL_WERROR asks for it (the project's own test builds): a new compiler's
# new warning must never break a user's or a packager's build.
function(quorvel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(QUORVEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    # The sanitizers' checks hide from GCC's flow analysis which values are
    # set, so in an optimised sanitizer build it reports "may be used
    # uninitialized" inside the standard library (<regex>) where nothing is.
    # The plain build keeps the warning as an error and finds real ones.
    if(QUORVEL_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-error=maybe-uninitialized)
    endif()
  endif()
endfunction()
