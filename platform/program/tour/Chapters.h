// The chapters of the tour, one file each. Itinerary.cpp says in which browsers they are taken.
#pragma once

#include "platform/program/tour/Tour.h"

namespace vo::standin {

void TourRatings(CTour& tour);
void TourBlocking(CTour& tour);
void TourSearch(CTour& tour);
void TourSettings(CTour& tour);
void TourPortal(CTour& tour);
void TourEnableAll(CTour& tour);
void TourOffers(CTour& tour);
void TourGuarantee(CTour& tour);

}  // namespace vo::standin
