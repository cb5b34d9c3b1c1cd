#pragma once

#include "Dice.h"

class QDialog;

/// Types, picks and clicks here and there in a dialog of any kind, and then closes it one way or another.
void answerAtRandom(QDialog& dialog, Dice& dice);
