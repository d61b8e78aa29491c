# The library the host loads (libzeldu_ext.so) and, beneath it, zeldu_host: everything the entry points
# call, as a static library so tests reach it without loading the shared one.
# zeldu_host_text: the text and number routines of U_ZELDU, on Qt Core only, so code that links no
# widgets (the printing layouts) can call the same routines instead of keeping copies.
set(ZELDU_HOST_TEXT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/U_ZELDU_Texto.cpp ${CMAKE_CURRENT_LIST_DIR}/U_Numerico.cpp)
add_library(zeldu_host_text STATIC ${ZELDU_HOST_TEXT_SOURCES})
target_link_libraries(zeldu_host_text PUBLIC zeldu_core Qt6::Core)

file(GLOB ZELDU_HOST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(REMOVE_ITEM ZELDU_HOST_SOURCES ${CMAKE_CURRENT_LIST_DIR}/Exports.cpp ${ZELDU_HOST_TEXT_SOURCES})
add_library(zeldu_host STATIC ${ZELDU_HOST_SOURCES})
target_link_libraries(zeldu_host PUBLIC zeldu_host_text zeldu_platform zeldu_core Qt6::Core Qt6::Widgets)
foreach(dependency zeldu_ui zeldu_forms zeldu_hostwin)
  if(TARGET ${dependency})
    target_link_libraries(zeldu_host PUBLIC ${dependency})
  endif()
endforeach()

# The layers the exports forward to are added after this folder; link them once every folder is in.
# ZELDU_HAVE_<TARGET> tells the sources which of them are built.
function(zeldu_host_link_layers)
  foreach(dependency zeldu_certificates zeldu_guides zeldu_freight zeldu_printing_dialogs)
    if(TARGET ${dependency})
      target_link_libraries(zeldu_host PUBLIC ${dependency})
      string(TOUPPER ${dependency} upper)
      target_compile_definitions(zeldu_host PRIVATE ZELDU_HAVE_${upper}=1)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zeldu_host_link_layers)

add_library(zeldu_ext SHARED ${CMAKE_CURRENT_LIST_DIR}/Exports.cpp)
target_link_libraries(zeldu_ext PRIVATE zeldu_host)
set_target_properties(zeldu_ext PROPERTIES LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/exports.map)
target_link_options(zeldu_ext PRIVATE
  "LINKER:--version-script=${CMAKE_CURRENT_LIST_DIR}/exports.map"
  "LINKER:--no-undefined")
