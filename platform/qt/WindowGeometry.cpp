// Linked into the program itself, so that it stands in front of Xlib's own for every library.

#include <X11/Xlib.h>

#include <dlfcn.h>

namespace {

using GetGeometry = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*,
                               unsigned*);

} // namespace

/// The software renderer asks X for the window's size each time it draws to it or makes its context current
/// there, and takes the answer without looking whether there was one. Once the window has been destroyed from
/// outside, say as it appears, it would read sizes that were never written and draw past the end of its
/// buffers. A window that is gone has no size.
extern "C" Status XGetGeometry(Display* display, Drawable drawable, Window* root, int* x, int* y,
                               unsigned* width, unsigned* height, unsigned* border, unsigned* depth) {
    static const auto xlibs = reinterpret_cast<GetGeometry>(dlsym(RTLD_NEXT, "XGetGeometry"));
    const Status found = xlibs(display, drawable, root, x, y, width, height, border, depth);
    if (!found) {
        *root = 0;
        *x = *y = 0;
        *width = *height = *border = *depth = 0;
    }
    return found;
}
