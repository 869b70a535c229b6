#pragma once
// All writers of the VRML scene writer.
#include "vrml/formen.h"
#include "vrml/rahmen.h"
#include "vrml/steuerung.h"
#include "vrml/vektorpfeil.h"
#include "vrml/vrmlzustand.h"
