// A lower-layer file that reaches up with no include, through a forward declaration: the link check
// must leave HighValue undefined in the lower layer's library and fail the build.
int HighValue();

int LowCallsUp() {
  return HighValue();
}
