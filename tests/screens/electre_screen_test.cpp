#include "screens/screen_fixture.h"
