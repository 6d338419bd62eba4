// Exits 0 when HighValue, 2 + 1 across both layers, gives 3.
int HighValue();

int main() {
  return HighValue() == 3 ? 0 : 1;
}
