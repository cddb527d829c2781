// The page graph as data: what a wrong row in it would break without any single walk noticing.
#include "shell/pageflow.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::vector<PageId> TargetsOf(const PageEdge& edge) {
    std::vector<PageId> targets{edge.to};
    if (edge.other)
        targets.push_back(*edge.other);
    return targets;
}

bool LeadsForward(PageId from, PageId to) {
    for (const PageEdge& edge : PageEdges()) {
        if (edge.on == Transition::Back || (edge.from && *edge.from != from))
            continue;
        for (PageId target : TargetsOf(edge))
            if (target == to)
                return true;
    }
    return false;
}

std::set<PageId> BackTargetsOf(PageId page) {
    std::set<PageId> targets;
    if (const PageEdge* edge = FindEdge(page, Transition::Back))
        for (PageId target : TargetsOf(*edge))
            targets.insert(target);
    return targets;
}

// Back from the link check and the closing slides starts over instead of retracing.
const std::set<PageId> kStartsOver{PageId::LinkStatus, PageId::InstLast};

TEST(PageGraph, FromWelcomeEveryPageIsReachedButTheModeAndAccessPointPages) {
    std::set<PageId> reached{PageId::Welcome};
    std::vector<PageId> open{PageId::Welcome};
    while (!open.empty()) {
        const PageId page = open.back();
        open.pop_back();
        for (const PageEdge& edge : PageEdges()) {
            if (edge.from && *edge.from != page)
                continue;
            for (PageId target : TargetsOf(edge))
                if (reached.insert(target).second)
                    open.push_back(target);
        }
    }
    const std::set<PageId> unreached{PageId::OperateMode,   PageId::GamingSetType, PageId::APInst,
                                     PageId::HeadSetOption, PageId::APDevList,     PageId::CreateAPProf,
                                     PageId::CreateHead};
    for (int i = 0; i < kPageCount; ++i)
        EXPECT_EQ(reached.contains(PageId(i)), !unreached.contains(PageId(i))) << "page " << i;
}

TEST(PageGraph, BackRetracesTheForwardEdges) {
    for (const PageEdge& edge : PageEdges()) {
        if (!edge.from)
            continue;
        const PageId page = *edge.from;
        for (PageId target : TargetsOf(edge)) {
            if (edge.on == Transition::Back) {
                if (!kStartsOver.contains(page)) {
                    EXPECT_TRUE(LeadsForward(target, page))
                        << "Back from " << int(page) << " to " << int(target);
                }
                continue;
            }
            const std::set<PageId> back = BackTargetsOf(target);
            if (!back.empty() && !kStartsOver.contains(target)) {
                EXPECT_TRUE(back.contains(page)) << "Back from " << int(target) << " misses " << int(page);
            }
        }
    }
}

TEST(PageGraph, EveryEdgeIsTheOnlyOneForItsPageAndTransitionAndOnlyRunsPickASecondTarget) {
    const auto edges = PageEdges();
    for (size_t i = 0; i < edges.size(); ++i) {
        for (size_t j = i + 1; j < edges.size(); ++j)
            EXPECT_FALSE(edges[i].from == edges[j].from && edges[i].on == edges[j].on)
                << "edges " << i << " and " << j << " shadow each other";
        EXPECT_TRUE(!edges[i].other || edges[i].run) << "edge " << i << " never reaches its second target";
    }
}

} // namespace
