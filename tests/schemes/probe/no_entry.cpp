// A library that loads but exports none of the scheme entry points.
extern "C" __attribute__((visibility("default"))) int NotASchemeEntryPoint() { return 0; }
