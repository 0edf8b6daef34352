#pragma once

#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm4;

// The program's four windows, one each, alive while a TFormSet lives.
extern TForm1 *Form1;
extern TForm2 *Form2;
extern TForm3 *Form3;
extern TForm4 *Form4;

// Creates the windows in the order TForm1, TForm2, TForm3, TForm4 (the first
// is the main window) and wires the viewer to the main window; releases them
// in the reverse order. The program and the tests make the same set.
class TFormSet
{
public:
    TFormSet();
    ~TFormSet();
    TFormSet(const TFormSet &) = delete;
    TFormSet &operator=(const TFormSet &) = delete;

private:
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm4> m_form4;
};
