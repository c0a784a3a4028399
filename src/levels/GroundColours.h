#pragma once
// The colour of the ground at any place of a level's land: grass along the line, and further
// out its country's fields, woods, rock, beaches and town lots. Every part of it changes
// smoothly with the place (fields meet over a strip, one country fades into the next, rock
// comes in with height), so the ground drawn from it, a colour at each corner of its cells,
// shows no squares.
#include "levels/Terrain.h"
#include "platform/core/Math.h"

namespace tsim {

// The ground's colours, named by the level's materials.
struct GroundPalette {
    Color grass, grassCoast, grassCity, grassDry;
    Color fieldCrop, fieldMustard, fieldPloughed;
    Color forest, crag, sand;
    // From the materials library ("level_grass", "level_field_crop", …); one it lacks is grey.
    static GroundPalette fromMaterials();
};

class GroundColours {
public:
    static constexpr float kField = 160;      // metres a side of one field or lot
    static constexpr float kFieldsFrom = 90;  // metres from the line where fields take over from grass

    GroundColours(const Terrain& terrain, const GroundPalette& palette) : terrain_(terrain), palette_(palette) {}

    // `height`: the ground's height there (Terrain::heightAt), which brings rock, woods and sand.
    Color at(float x, float z, float height) const;

private:
    Color ofCountry(Country c, float x, float z, float height, float near) const;
    // The fields' colour there, each field's own blended into its neighbours' near their edges.
    template <class Choose>
    Color fields(float x, float z, Choose choose) const;

    const Terrain& terrain_;
    GroundPalette palette_;
};

}  // namespace tsim
