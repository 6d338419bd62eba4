// The lower layer: knows nothing above it.
int LowValue() {
  return 2;
}
