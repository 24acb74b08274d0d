// The seven windows of the program, each created once and kept until the
// process ends: navigation only shows one window and hides another.
#pragma once

#include "screens/Unit3.h"
#include "screens/Unit4.h"
#include "screens/Unit5.h"
#include "screens/Unit6.h"
#include "shell/Unit1.h"
#include "shell/Unit2.h"
#include "shell/Unit7.h"

namespace quorvel {

extern TForm7* Form7;
extern Tform2* form2;
extern Tentropy* entropy;
extern TSAW* SAW;
extern TTOPSIS* TOPSIS;
extern TELECTRE* ELECTRE;
extern TForm1* Form1;

// Creates the windows in start-up order: splash, menu, Entropy, SAW, TOPSIS,
// ELECTRE, welcome. Only the splash is shown.
void CreateForms();
// Deletes them again (tests start each case from fresh windows).
void DestroyForms();

}  // namespace quorvel
