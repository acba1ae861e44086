#include "ui/board_widget.h"
