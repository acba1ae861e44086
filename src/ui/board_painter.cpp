#include "ui/board_painter.h"
