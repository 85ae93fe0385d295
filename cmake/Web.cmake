# The browser build, configured by scripts/web.sh through emcmake. The C libraries come
# from the prefix scripts/web/deps.sh built from Debian's sources (TILESTACK_WEB_PREFIX);
# the site's files (fonts cut to the emoji the game shows, the page) are made by
# scripts/web.sh, which passes them in as TILESTACK_WEB_FONTS and TILESTACK_WEB_PAGE.
enable_language(C)
# CMake knows no whole-archive linking for emscripten; wasm-ld takes the usual flags.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
set(TILESTACK_WEB_PREFIX "" CACHE PATH "prefix with the web builds of SDL2, FreeType, PCRE2, simdjson and mbedtls")
set(TILESTACK_WEB_FONTS "" CACHE PATH "folder with DejaVuSans.ttf, DejaVuSans-Bold.ttf and the emoji subset")
set(TILESTACK_WEB_PAGE "${CMAKE_SOURCE_DIR}/web" CACHE PATH "the page's own files (pre.js)")
if(NOT EXISTS "${TILESTACK_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "TILESTACK_WEB_PREFIX (${TILESTACK_WEB_PREFIX}) holds no web build of SDL2: run scripts/web.sh")
endif()
set(P "${TILESTACK_WEB_PREFIX}")
set(TILESTACK_ASSETS_AT "/assets")

# No threads (a plain web server gives no shared memory); exceptions are the game's
# error path, so they stay on.
add_compile_options(-fexceptions)
# libc++ 13 has only the experimental coroutine library, which clang 14 calls deprecated.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
add_link_options(-fexceptions)

add_library(tilestack_web_deps STATIC
  "${P}/src/simdjson.cpp"
  "${P}/src/mbedtls/aes.c" "${P}/src/mbedtls/base64.c"
  "${P}/src/mbedtls/platform_util.c" "${P}/src/mbedtls/constant_time.c")
target_include_directories(tilestack_web_deps SYSTEM PUBLIC "${P}/include" "${P}/include/SDL2")
target_compile_definitions(tilestack_web_deps PUBLIC PCRE2_STATIC PCRE2_CODE_UNIT_WIDTH=8
  TILESTACK_CIPHER_MBEDTLS SIMDJSON_THREADS_ENABLED=0)
target_link_libraries(tilestack_web_deps PUBLIC
  "${P}/lib/libSDL2_ttf.a" "${P}/lib/libSDL2_image.a" "${P}/lib/libSDL2_mixer.a" "${P}/lib/libSDL2.a"
  "${P}/lib/libfreetype.a" "${P}/lib/libpng16.a" "${P}/lib/libz.a" "${P}/lib/libpcre2-8.a")

function(tilestack_web_site target)
  target_sources(${target} PRIVATE "${CMAKE_SOURCE_DIR}/app/WebPage.cpp")
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  set(fonts "${TILESTACK_WEB_FONTS}")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web,node -sEXIT_RUNTIME=0 -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','UTF8ToString','ccall','cwrap','addRunDependency','removeRunDependency']"
    # SDL's audio needs two runtime helpers the linker does not see it use; the names start
    # with "$", which no build tool passes through unharmed, so they come from a file.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${TILESTACK_WEB_PAGE}/library-funcs.json"
    "SHELL:--pre-js ${TILESTACK_WEB_PAGE}/pre.js"
    # The fonts go where the desktop build finds Debian's, so the font code has no second path.
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
    "SHELL:--preload-file ${fonts}/NotoColorEmoji.ttf@/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${TILESTACK_WEB_PAGE}/pre.js")
endfunction()
