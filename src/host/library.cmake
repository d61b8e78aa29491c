# The library the host loads (libzeldu_ext.so) and the static libraries beneath it, so tests reach
# every layer without loading the shared one. Target names resolve when the whole tree is read, so
# layers defined in later folders (the printing layouts) link here by name.

# zeldu_host_text: the text and number routines of U_ZELDU, on Qt Core only, so code that links no
# widgets (the printing layouts) calls the same routines.
add_library(zeldu_host_text STATIC ${CMAKE_CURRENT_LIST_DIR}/U_ZELDU_Texto.cpp ${CMAKE_CURRENT_LIST_DIR}/U_Numerico.cpp)
target_link_libraries(zeldu_host_text PUBLIC zeldu_core Qt6::Core)

# zeldu_routines: the global database routines of U_ZELDU, used by the windows and by every layer.
add_library(zeldu_routines STATIC ${CMAKE_CURRENT_LIST_DIR}/U_ZELDU.cpp)
target_link_libraries(zeldu_routines PUBLIC zeldu_host_text zeldu_platform zeldu_core Qt6::Core)

# zeldu_host: start and stop, DBSync, the data module, the global windows and the export table.
file(GLOB ZELDU_HOST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(REMOVE_ITEM ZELDU_HOST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Exports.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_ZELDU_Texto.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_Numerico.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_ZELDU.cpp)
add_library(zeldu_host STATIC ${ZELDU_HOST_SOURCES})
target_link_libraries(zeldu_host PUBLIC
  zeldu_routines zeldu_host_forms zeldu_ui zeldu_hostwin
  zeldu_certificates zeldu_printing_dialogs
  zeldu_platform zeldu_core Qt6::Core Qt6::Widgets)

add_library(zeldu_ext SHARED ${CMAKE_CURRENT_LIST_DIR}/Exports.cpp)
target_link_libraries(zeldu_ext PRIVATE zeldu_host)
set_target_properties(zeldu_ext PROPERTIES LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/exports.map)
target_link_options(zeldu_ext PRIVATE
  "LINKER:--version-script=${CMAKE_CURRENT_LIST_DIR}/exports.map"
  "LINKER:--no-undefined")
