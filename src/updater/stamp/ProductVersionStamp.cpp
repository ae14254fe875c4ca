// Linked into every program of the suite: its product version behind the marker the
// updater looks for (see updater/ProductVersion.h).
extern "C" {
extern const char kestrunProductVersionStamp[];
[[gnu::used]] const char kestrunProductVersionStamp[] = KR_VERSION_MARKER KR_PRODUCT_VERSION;
}
