# SPDX-License-Identifier: MIT
# Sourced by the scripts that build the Debian package or install its build dependencies: adds to
# DEB_BUILD_PROFILES, which dpkg-buildpackage, dpkg-checkbuilddeps and apt-get build-dep all read, the
# profile of the Debian release that this system (or chroot) runs, where debian/control needs one:
# pkg.quillory.bookworm on Debian 12, where Qt's SVG plugins are in libqt6svg6 rather than qt6-svg-plugins.
# Debian's build daemons read only the first of alternative Build-Depends, so the field names each release's
# package under its own profile instead.
if grep -qx 'VERSION_CODENAME=bookworm' /etc/os-release 2>/dev/null; then
    export DEB_BUILD_PROFILES="${DEB_BUILD_PROFILES:+$DEB_BUILD_PROFILES }pkg.quillory.bookworm"
fi
