// A library that loads but is no plug-in: it has no Tarvo3PlugMain.
extern "C" __attribute__((visibility("default"))) int SomethingElse() {
    return 42;
}
