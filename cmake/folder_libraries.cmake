# The program's folders as libraries, one a folder, each linked to the one
# below it only: platform < resources < runner < settings < spreads < cards <
# journal < shell < app. A library's users see its folder through an include
# root of its own that holds nothing else (a link named after the folder), so a
# file can include only its own folder's headers and those of the folders
# below it; an upward include does not compile. tests/house checks the same
# order on every include, naming the file and line.
set(ZQ_FOLDER_ORDER platform resources runner settings spreads cards journal shell app)

# The include root through which the folder FOLDER is seen.
function(zq_include_root folder out)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# zarkane_FOLDER: the folder's sources, seeing the library BELOW.
function(zq_folder_library folder below)
  zq_include_root(${folder} root)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  add_library(zarkane_${folder} STATIC ${sources})
  target_include_directories(zarkane_${folder} PUBLIC ${root})
  target_link_libraries(zarkane_${folder} PUBLIC ${below})
endfunction()
