// The upper layer calls down, which its table line allows.
int LowValue();

int HighValue() {
  return LowValue() + 1;
}
