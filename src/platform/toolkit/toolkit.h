// Everything a screen is written against.
#pragma once

#include "platform/toolkit/application.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/check_box.h"
#include "platform/toolkit/clipboard.h"
#include "platform/toolkit/combo_box.h"
#include "platform/toolkit/control.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/hint.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/label.h"
#include "platform/toolkit/radio_button.h"
#include "platform/toolkit/speed_button.h"
#include "platform/toolkit/string_grid.h"
#include "platform/toolkit/timer.h"
#include "platform/toolkit/undo.h"
