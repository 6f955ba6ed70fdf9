// Linked with one layer whole and the layers below it: the link fails if that layer calls into
// one above it.
int main() { return 0; }
