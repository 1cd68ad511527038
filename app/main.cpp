// Entry point: wires the app to the desktop backends (filled in with the backends).
int main() { return 0; }
