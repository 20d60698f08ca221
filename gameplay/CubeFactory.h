#pragma once
// Makes falling cubes from the cube template (a prefab builder whose root carries a WoodCube).
#include "foundation/Factory.h"
#include "gameplay/WoodCube.h"

class CubeFactory : public Factory<WoodCube> {
public:
    using Factory<WoodCube>::Factory;
};
