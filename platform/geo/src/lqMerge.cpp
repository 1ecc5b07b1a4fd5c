#include <lqGeo.h>

#include <algorithm>

namespace lqGeo {

int lqMathLine::ClearRepeatLine(std::vector<lqLine3D>& lines, double tol) {
    std::vector<lqLine3D> kept;
    for (const auto& l : lines) {
        if (l.m_pt1.DistanceTo(l.m_pt2) <= tol) continue;
        bool dup = std::any_of(kept.begin(), kept.end(), [&](const lqLine3D& k) {
            return (k.m_pt1.QEqual(l.m_pt1, tol) && k.m_pt2.QEqual(l.m_pt2, tol)) ||
                   (k.m_pt1.QEqual(l.m_pt2, tol) && k.m_pt2.QEqual(l.m_pt1, tol));
        });
        if (!dup) kept.push_back(l);
    }
    int removed = static_cast<int>(lines.size() - kept.size());
    lines.swap(kept);
    return removed;
}

int lqMergeCurve::MergerPlCurve(const std::vector<lqPolyCurve2D>& in, std::vector<lqPolyCurve2D>& out, int,
                                double tol) {
    out.clear();
    std::vector<bool> used(in.size(), false);
    for (size_t i = 0; i < in.size(); ++i) {
        if (used[i] || in[i].m_pts.empty()) continue;
        used[i] = true;
        lqPolyCurve2D chain = in[i];
        if (!chain.m_closed) {
            bool grown = true;
            while (grown) {
                grown = false;
                for (size_t j = 0; j < in.size(); ++j) {
                    if (used[j] || in[j].m_closed || in[j].m_pts.empty()) continue;
                    const auto& p = in[j].m_pts;
                    auto& c = chain.m_pts;
                    if (c.back().QEqual(p.front(), tol)) {
                        c.insert(c.end(), p.begin() + 1, p.end());
                    } else if (c.back().QEqual(p.back(), tol)) {
                        c.insert(c.end(), p.rbegin() + 1, p.rend());
                    } else if (c.front().QEqual(p.back(), tol)) {
                        c.insert(c.begin(), p.begin(), p.end() - 1);
                    } else if (c.front().QEqual(p.front(), tol)) {
                        c.insert(c.begin(), p.rbegin(), p.rend() - 1);
                    } else {
                        continue;
                    }
                    used[j] = true;
                    grown = true;
                }
            }
            if (chain.m_pts.size() > 2 && chain.m_pts.front().QEqual(chain.m_pts.back(), tol)) {
                chain.m_pts.pop_back();
                chain.m_closed = true;
            }
        }
        out.push_back(std::move(chain));
    }
    return static_cast<int>(out.size());
}

}  // namespace lqGeo
