#pragma once

// Every field kind; include this where fields are read, written or copied.
#include "engine/reflect/BoundedCodec.h"
#include "engine/reflect/ColorCodec.h"
#include "engine/reflect/CurveCodec.h"
#include "engine/reflect/EnumCodec.h"
#include "engine/reflect/ImageRefCodec.h"
#include "engine/reflect/ListCodec.h"
#include "engine/reflect/ObjectRefCodec.h"
#include "engine/reflect/RecordCodec.h"
#include "engine/reflect/ResourceRefCodec.h"
#include "engine/reflect/RotationCodec.h"
#include "engine/reflect/ScalarCodecs.h"
#include "engine/reflect/VectorCodec.h"
