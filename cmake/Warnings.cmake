# kurvano_warnings(<target>): the project's warning set on one target.
function(kurvano_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                         -Wconversion -Wno-sign-conversion)
  if(KURVANO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
