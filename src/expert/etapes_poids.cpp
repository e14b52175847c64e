// The weights of the evaluation by the stages of the stock (expert/etapes.h),
// fitted by least squares on the points each side went on to make from the
// positions where a side led while the stock lasted, in 8 000 deals of the
// Expert against itself (bench/ajuste-reseau --etapes).
#include "expert/etapes.h"

namespace tarvine::expert {

const Etapes& etapesajustees() {
  // clang-format off
  static const Etapes e = {
      1,
      {{
          {{  // the draws left 0 to 11
            -5.1742, -5.923, -6.48568, -8.10851, -9.24626, -8.57214, -8.4165, -4.27459,
            0, 1.8942, 3.57207, 3.72611, 4.49183, 7.14407, 14.5787, 20.7739,
            9.86977, 0.82201, -2.52603, 4.47913, 4.73341, -2.26081, 0.371625, 1.08499,
            0.999839, 2.79904, 4.01188, 4.67062, 7.7732, 7.82891, 0, -5.84255,
            -9.09401, -3.16719, 2.80018, -0.197425, -7.1629, -6.87619, -2.61707, 13.6085,
            4.08284, -1.39709, -5.47338, 0.897674,
          }},
      }},
      // The points to the side that leads, by the draws left.
      {0, -0.563699, 1.72169, 0.268479, 0.561737, 0.0829727,
       -0.385228, -0.535297, -0.271604, -0.841035, -0.285122, -0.00369985}};
  // clang-format on
  return e;
}

}  // namespace tarvine::expert
