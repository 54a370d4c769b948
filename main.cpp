#include "shell/WinMain.h"

int main() { return WinMain(); }
