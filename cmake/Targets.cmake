# The C++ sources below a folder, found again at every build so that adding a file needs no edit here.
function(pelmora_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()
