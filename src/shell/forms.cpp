#include "shell/forms.h"

namespace quorvel {

TForm7* Form7 = nullptr;
Tform2* form2 = nullptr;
Tentropy* entropy = nullptr;
TSAW* SAW = nullptr;
TTOPSIS* TOPSIS = nullptr;
TELECTRE* ELECTRE = nullptr;
TForm1* Form1 = nullptr;

void CreateForms() {
  Form7 = new TForm7();
  Form7->Show();
  form2 = new Tform2();
  entropy = new Tentropy();
  SAW = new TSAW();
  TOPSIS = new TTOPSIS();
  ELECTRE = new TELECTRE();
  Form1 = new TForm1();
  for (MethodForm* screen : std::initializer_list<MethodForm*>{entropy, SAW, TOPSIS, ELECTRE}) {
    screen->ShowMenu = [] { form2->Show(); };
  }
}

void DestroyForms() {
  delete Form1;
  delete ELECTRE;
  delete TOPSIS;
  delete SAW;
  delete entropy;
  delete form2;
  delete Form7;
  Form1 = nullptr;
  ELECTRE = nullptr;
  TOPSIS = nullptr;
  SAW = nullptr;
  entropy = nullptr;
  form2 = nullptr;
  Form7 = nullptr;
}

}  // namespace quorvel
