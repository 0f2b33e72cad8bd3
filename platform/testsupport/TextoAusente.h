#pragma once

// A numbered text the code asks for and its file lacks shows "???" in the program. In a test
// program it fails the test instead (the test main installs the check in Textos::Al_Faltar_Texto):
// the test function running on the main thread fails at once, naming the file and the number; one
// asked on another thread, or outside a test function, fails its test class as the class ends.
namespace qxtest {

// While one lives, a lookup of a missing text is what the test asks for (the "???" itself).
class TextoAusente {
public:
    TextoAusente();
    ~TextoAusente();
    TextoAusente(const TextoAusente &) = delete;
    TextoAusente &operator=(const TextoAusente &) = delete;
};

// The test main's part: installs the check, and after each test class tells the missing texts
// not yet told as failures of a test function; answers whether there were any.
void Vigilar_Textos();
bool Textos_Ausentes_Sin_Decir(const char *clase);

} // namespace qxtest
