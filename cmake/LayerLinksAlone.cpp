// Linked with every object of one layer and the layers below it, and nothing above: the
// program exists only to fail the build when the layer calls up.
int main() { return 0; }
