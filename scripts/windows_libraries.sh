# The libraries the Windows program links statically, cross-built with
# MinGW-w64 from Debian's own source packages: libpng and libjpeg (the help
# viewer's pictures; zlib comes from libz-mingw-w64-dev), expat (the toolkit's
# XML library, which the profile check's tests read its report with),
# wxWidgets 3.2 (the same version as on Linux) with only the libraries and
# features the program and its tests use, Little CMS 2 (the profile windows,
# the simulator's colprof) and GoogleTest (the tests, from Debian's googletest
# sources).
# Sourced by scripts/windows after windows_env.sh, not run. Any change here
# changes the cache key, so the next build makes the libraries afresh.

tintra_msw_recipe_file="${BASH_SOURCE[0]}"

# The folder name says which versions it holds: the source packages, the
# compiler, zlib, GoogleTest, and this recipe itself.
tintra_msw_libraries_key() {
    local key=""
    for source in wxwidgets3.2 libpng1.6 libjpeg-turbo expat lcms2; do
        key+="${source}_$(tintra_msw_source_version "$source")-"
    done
    for package in g++-mingw-w64-x86-64-posix libz-mingw-w64-dev googletest; do
        key+="${package%%-*}_$(dpkg-query -W -f='${Version}' "$package")-"
    done
    key+="recipe_$(sha256sum "$tintra_msw_recipe_file" | cut -c1-12)"
    printf '%s' "$key" | tr ':+~' '_._'
}

# Builds every library into $1/prefix, working in $1/src.
tintra_msw_build_libraries() {
    local root="$1"
    local prefix="$root/prefix" sources="$root/src"
    local jobs
    jobs="$(nproc)"
    mkdir -p "$prefix" "$sources"
    local toolchain="$TINTRA_ROOT/cmake/mingw-w64-x86_64.cmake"
    local cc="$TINTRA_MSW_HOST-gcc-posix" cxx="$TINTRA_MSW_HOST-g++-posix"
    local host=(--host="$TINTRA_MSW_HOST" --build="$(gcc -dumpmachine)")

    (cd "$sources" && apt-get source -q libpng1.6 libjpeg-turbo expat lcms2 wxwidgets3.2 >/dev/null 2>&1) || {
        echo "apt-get source failed" >&2
        return 1
    }

    tintra_msw_step "libpng" _tintra_msw_libpng
    tintra_msw_step "libjpeg" _tintra_msw_libjpeg
    tintra_msw_step "expat" _tintra_msw_expat
    tintra_msw_step "Little CMS" _tintra_msw_lcms2
    tintra_msw_step "GoogleTest" _tintra_msw_gtest
    tintra_msw_step "wxWidgets" _tintra_msw_wx
}

tintra_msw_step() {
    local name="$1" started=$SECONDS
    shift
    echo "  building $name"
    # A subshell of its own, so that the first failing command ends the step.
    local status=0
    set +e
    (
        set -e
        "$@"
    ) >"$root/$name.log" 2>&1
    status=$?
    set -e
    if [ "$status" -ne 0 ]; then
        echo "building $name failed; the end of $root/$name.log:" >&2
        tail -30 "$root/$name.log" >&2
        return 1
    fi
    echo "  built $name in $((SECONDS - started)) s"
}

_tintra_msw_libpng() {
    cd "$sources"/libpng1.6-*/
    CC="$cc" CPPFLAGS="-I/usr/$TINTRA_MSW_HOST/include" ./configure "${host[@]}" --prefix="$prefix" \
        --disable-shared --enable-static
    make -j"$jobs" install
}

_tintra_msw_libjpeg() {
    cd "$sources"/libjpeg-turbo-*/
    cmake -S . -B build-msw -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
        -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF
    cmake --build build-msw -j"$jobs" --target jpeg-static
    mkdir -p "$prefix/lib" "$prefix/include"
    cp build-msw/libjpeg.a "$prefix/lib/"
    cp build-msw/jconfig.h jerror.h jmorecfg.h jpeglib.h "$prefix/include/"
}

_tintra_msw_expat() {
    cd "$sources"/expat-*/
    # Debian's source keeps the library in a folder of its own.
    [ -f CMakeLists.txt ] || cd expat
    cmake -S . -B build-msw -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF \
        -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF
    # Debian builds it with autoconf, which defines XML_DTD as 1, and its
    # security fixes test "XML_DTD == 1"; CMake defines it empty.
    sed -i 's/^#define XML_DTD$/#define XML_DTD 1/' build-msw/expat_config.h
    cmake --build build-msw -j"$jobs"
    cmake --install build-msw
}

_tintra_msw_lcms2() {
    cd "$sources"/lcms2-*/
    CC="$cc" ./configure "${host[@]}" --prefix="$prefix" --disable-shared --enable-static \
        --without-jpeg --without-tiff --without-zlib
    make -C src -j"$jobs"
    make -C src install
    make -C include install
    make install-pkgconfigDATA
}

_tintra_msw_gtest() {
    cmake -S /usr/src/googletest -B "$sources/googletest-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON
    cmake --build "$sources/googletest-build" -j"$jobs"
    cmake --install "$sources/googletest-build"
}

# Static libraries, the MSW port, Unicode; zlib, libpng, libjpeg and expat
# from above; precompiled headers, which save much of every file's compile
# time. Left out: what neither the program nor its tests use (XRC, the
# rich-text, styled-text, AUI, ribbon, media, web-view and OpenGL libraries,
# the debug report and its QA library, regular expressions, TIFF, web
# requests, and the controls, dialogs and frameworks nothing here shows).
# Only the libraries linked are made: the network library, which the build
# makes always, is skipped by emptying its targets.
_tintra_msw_wx() {
    cd "$sources"/wxwidgets3.2-*/
    mkdir -p build-msw
    cd build-msw
    CC="$cc" CXX="$cxx" CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" \
        ../configure "${host[@]}" --prefix="$prefix" --with-msw --disable-shared --enable-unicode \
        --with-zlib=sys --with-libpng=sys --with-libjpeg=sys --without-libtiff --with-expat=sys \
        --without-regex --without-liblzma --without-libcurl --without-opengl --without-sdl \
        --disable-xrc --disable-richtext --disable-stc --disable-aui --disable-ribbon \
        --disable-mediactrl --disable-webview --disable-debugreport --disable-webrequest \
        --disable-svg --disable-sound --disable-joystick --disable-tests --enable-pch \
        --disable-dataviewctrl --disable-treelist --disable-calendar --disable-datepick \
        --disable-timepick --disable-mdi --disable-mdidoc --disable-docview --disable-wizarddlg \
        --disable-richtooltip --disable-notifmsg --disable-taskbaricon --disable-fswatcher \
        --disable-secretstore --disable-addremovectrl --disable-actindicator --disable-bannerwindow \
        --disable-commandlinkbutton --disable-rearrangectrl --disable-infobar --disable-animatectrl \
        --disable-splash --disable-tipdlg
    local skipped=(__netlib___depname= __install_netlib___depname=)
    make -j"$jobs" "${skipped[@]}"
    make install "${skipped[@]}"
}
