// The little linear algebra the simulated display and colprof's fit need.
#pragma once

#include <cmath>
#include <utility>

namespace toolsim {

// Solves m x = v in place (x ends in v) by Gauss-Jordan elimination with
// partial pivoting. False when m is singular.
inline bool Solve3(double m[3][3], double v[3])
{
    for (int col = 0; col < 3; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 3; ++row)
            if (std::fabs(m[row][col]) > std::fabs(m[pivot][col]))
                pivot = row;
        if (std::fabs(m[pivot][col]) < 1e-12)
            return false;
        for (int k = 0; k < 3; ++k)
            std::swap(m[col][k], m[pivot][k]);
        std::swap(v[col], v[pivot]);
        for (int row = 0; row < 3; ++row) {
            if (row == col)
                continue;
            const double f = m[row][col] / m[col][col];
            for (int k = 0; k < 3; ++k)
                m[row][k] -= f * m[col][k];
            v[row] -= f * v[col];
        }
    }
    for (int i = 0; i < 3; ++i)
        v[i] /= m[i][i];
    return true;
}

}  // namespace toolsim
