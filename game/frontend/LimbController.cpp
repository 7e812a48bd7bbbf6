#include "game/frontend/LimbController.h"
