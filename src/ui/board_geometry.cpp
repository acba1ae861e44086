#include "ui/board_geometry.h"
