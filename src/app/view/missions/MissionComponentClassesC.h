// Registers the social share, share-quota, Instagram and Facebook components.
#pragma once

void registerSocialComponentClasses();
